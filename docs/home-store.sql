-- A player part of the way in, for the home screen's pictures: levels 1 to 23 won with their
-- stars, level 24 next, 1200 coins and 6 gems. Used as docs/README.md shows:
--   sqlite3 SAVE/prefs.sqlite < docs/home-store.sql
update prefs set value = '{"levelUnlock":23,"cLevel":23,"ballID":61,"lstLevels":[{"lv":0,"s":3},{"lv":1,"s":3},{"lv":2,"s":2},{"lv":3,"s":3},{"lv":4,"s":1},{"lv":5,"s":3},{"lv":6,"s":2},{"lv":7,"s":2},{"lv":8,"s":3},{"lv":9,"s":3},{"lv":10,"s":1},{"lv":11,"s":2},{"lv":12,"s":3},{"lv":13,"s":3},{"lv":14,"s":2},{"lv":15,"s":3},{"lv":16,"s":2},{"lv":17,"s":1},{"lv":18,"s":3},{"lv":19,"s":3},{"lv":20,"s":2},{"lv":21,"s":3},{"lv":22,"s":2}]}' where key = 'playInfo';
update prefs set value = '{"i":[{"i":1,"a":1200},{"i":2,"a":6},{"i":3,"a":1},{"i":4,"a":1},{"i":5,"a":1},{"i":6,"a":1},{"i":59,"a":55}]}' where key = 'inventory';
