# The game finds its assets beside its executable, so both go in one folder and bin/ gets a relative link.
# The installed tree can be moved anywhere.
set(home lib/drovana)
set(papers share/doc/drovana)

install(TARGETS drovana DESTINATION ${home})
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets DESTINATION ${home})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/links)
file(CREATE_LINK ../${home}/drovana ${CMAKE_BINARY_DIR}/links/drovana SYMBOLIC)
install(DIRECTORY ${CMAKE_BINARY_DIR}/links/ DESTINATION bin)

install(FILES art/CREDITS.md docs/configuration.md docs/configuration.example.json DESTINATION ${papers})
foreach(package fonts-bebas-neue fonts-font-awesome fonts-roboto-unhinted iso-flags-svg timgm6mb-soundfont)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION ${papers}/licences RENAME ${package}.txt OPTIONAL)
endforeach()
