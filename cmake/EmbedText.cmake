# Writes the text file IN into the header OUT as `inline constexpr const char* NAME`, so that the
# program carries it without reading it at run time. Run with cmake -P.
file(READ ${IN} text)
string(FIND "${text}" ")embedded\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${IN} holds the closing mark of the embedded text")
endif()
file(WRITE ${OUT} "#pragma once\n// Made from ${IN} by cmake/EmbedText.cmake.\ninline constexpr const char* ${NAME} = R\"embedded(${text})embedded\";\n")
