# Runs the bitmap generator's contact sheet: a known art set gives a PNG file,
# an unknown one an error and no file.
#   cmake -DGAUGE_ART=... -DOUT_DIR=... -P contact_sheet_check.cmake
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
execute_process(COMMAND ${GAUGE_ART} --contact-sheet RenderFixture ${OUT_DIR}/fixture.png
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "contact sheet of RenderFixture failed: ${result}")
endif()
file(READ ${OUT_DIR}/fixture.png signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "fixture.png is no PNG file: ${signature}")
endif()
execute_process(COMMAND ${GAUGE_ART} --contact-sheet NoSuchModule ${OUT_DIR}/none.png
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 2 OR NOT error MATCHES "unknown art set 'NoSuchModule'")
  message(FATAL_ERROR "an unknown art set gave ${result}: ${error}")
endif()
file(GLOB left ${OUT_DIR}/none.png*)
if(left)
  message(FATAL_ERROR "an unknown art set left ${left}")
endif()
execute_process(COMMAND ${GAUGE_ART} --contact-sheet RenderFixture ${OUT_DIR}/missing/sheet.png
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 1 OR NOT error MATCHES "cannot write")
  message(FATAL_ERROR "an unwritable path gave ${result}: ${error}")
endif()
