# Everything the game reads at run time is produced from sources in this
# repository into the run folder: art, audio, font, texts and levels.
file(MAKE_DIRECTORY ${ZORVINKS_RUN_DIR}/maps ${ZORVINKS_RUN_DIR}/gfx ${ZORVINKS_RUN_DIR}/music
     ${ZORVINKS_RUN_DIR}/game ${ZORVINKS_RUN_DIR}/user)

set(CONTENT_TARGETS "")
foreach(part art audio font texts levels)
  if(EXISTS ${PROJECT_SOURCE_DIR}/content/${part}/CMakeLists.txt)
    add_subdirectory(content/${part})
    if(TARGET ${part})
      list(APPEND CONTENT_TARGETS ${part})
    endif()
  endif()
endforeach()
add_custom_target(content ALL)
if(CONTENT_TARGETS)
  add_dependencies(content ${CONTENT_TARGETS})
endif()
