// The descriptor every brick carries beside its BlockTarget: where it sits in the board matrix,
// its kind and the flags the kind implies.
#pragma once

#include <utility>

#include "platform/Component.h"

namespace rb {

struct Coordinates {
  int x = 0;  // matrix row, 0 lowest
  int y = 0;  // matrix column, 0 left
  bool operator==(const Coordinates&) const = default;
};

// The brick ids the game gives a meaning of their own; every other id is an ordinary brick.
struct BlockId {
  static constexpr int Empty = 0;
  static constexpr int Normal = 1;
  static constexpr int RowBreaker = 7;
  static constexpr int ColumnBreaker = 8;
  static constexpr int CrossBreaker = 9;
  static constexpr int AreaBreaker = 10;
  static constexpr int RowLaser = 18;
  static constexpr int ColumnLaser = 19;
  static constexpr int CrossLaser = 20;
  static constexpr int ExtraBall = 21;

  static constexpr int kLaserLife = 9999;

  static constexpr bool IsBreaker(int id) { return id >= RowBreaker && id <= AreaBreaker; }
  static constexpr bool IsLaser(int id) { return id >= RowLaser && id <= CrossLaser; }
  // Counted bricks score, count for the stars and the win, and trigger the automatic recall.
  static constexpr bool IsCounted(int id) { return id < RowLaser || id > ExtraBall; }
};

class BlockView : public Component {
  REBOUND_COMPONENT(BlockView)

 public:
  Coordinates coordinates;
  int hp = 0;  // the starting life
  int type = 0;
  int damage = 1;
  bool isHitDame = false;
  bool isSkill = false;
  bool isKO = false;
  bool isBlock = false;

  const Coordinates& Coordinate() const { return coordinates; }
  int HP() const { return hp; }
  int Type() const { return type; }
  int Damage() const { return damage; }
  bool IsHitDame() const { return isHitDame; }
  bool IsSkill() const { return isSkill; }
  bool IsKO() const { return isKO; }
  bool IsBlock() const { return isBlock; }

  // `hp` is the level cell's value; lasers get their fixed life and pickups a life of 1.
  void Init(int type, int hp, bool isHitDam, bool isKO, int coordinatesX, int coordinatesY);
  std::pair<int, int> GetCoordinates() const { return {coordinates.x, coordinates.y}; }
  int GetCoordinates(bool isX) const { return isX ? coordinates.x : coordinates.y; }
  int CaculatorDamage() const { return 1; }
};

}  // namespace rb
