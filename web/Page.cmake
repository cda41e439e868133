# The game as a web page: rebound.js and rebound.wasm, the packed data and fonts in rebound.data,
# and the page itself (web/rebound.html, copied beside them).
set(web_fonts /usr/share/fonts/truetype/dejavu)
target_link_options(rebound PRIVATE
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sINITIAL_MEMORY=67108864
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,callMain
  "-sEXPORTED_FUNCTIONS=_main,_malloc,_free,_rebound_page_hidden,_rebound_back_key,_rebound_print_profile"
  # SDL's audio and event code call these JavaScript helpers (a file: "$" survives no shell).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json"
  -lidbfs.js
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans.ttf@${web_fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${web_fonts}/DejaVuSans-Bold.ttf@${web_fonts}/DejaVuSans-Bold.ttf")
# The packed files are read at link time: relink when they change.
file(GLOB_RECURSE web_data CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
set_property(TARGET rebound APPEND PROPERTY LINK_DEPENDS ${web_data})
# The page is copied when it changes (configure_file re-runs the configure step then).
configure_file("${CMAKE_SOURCE_DIR}/web/rebound.html" "${CMAKE_CURRENT_BINARY_DIR}/rebound.html"
               COPYONLY)
