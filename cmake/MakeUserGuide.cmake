# Renders README.md as the user guide, a stand-alone HTML page that Help >
# User Guide opens in the desktop's browser, with the pictures it shows
# beside it:
#
#   cmake -DCMARK=cmark-gfm -DSOURCE=<source dir> -DOUT=<folder> -P MakeUserGuide.cmake
#
# OUT receives README.html, docs/*.png and LICENSE, so the page's relative
# links to its pictures and to the licence work where it is installed.
cmake_policy(VERSION 3.20)

foreach(var CMARK SOURCE OUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "MakeUserGuide.cmake needs -D${var}=...")
  endif()
endforeach()

execute_process(COMMAND ${CMARK} --extension table --to html ${SOURCE}/README.md
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not render README.md (status ${status})")
endif()

# Every heading gets the id its Markdown links use (as on the code forges:
# the text in small letters, punctuation dropped, blanks as dashes, a
# repeated one numbered), so the guide's links to its own sections work.
set(rest "${body}")
set(body "")
set(ids "")
while(TRUE)
  string(REGEX MATCH "<h[1-6]>[^\n]*</h[1-6]>" heading "${rest}")
  if(heading STREQUAL "")
    break()
  endif()
  string(FIND "${rest}" "${heading}" at)
  string(SUBSTRING "${rest}" 0 ${at} before)
  string(LENGTH "${heading}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  string(REGEX REPLACE "^<h([1-6])>.*$" "\\1" level "${heading}")
  string(REGEX REPLACE "^<h[1-6]>(.*)</h[1-6]>$" "\\1" inner "${heading}")
  string(REGEX REPLACE "<[^>]*>|&[a-z]+;|&#[0-9]+;" "" id "${inner}")
  string(TOLOWER "${id}" id)
  string(REGEX REPLACE "[^a-z0-9 _-]" "" id "${id}")
  string(REPLACE " " "-" id "${id}")
  set(unique "${id}")
  set(n 0)
  while(unique IN_LIST ids)
    math(EXPR n "${n} + 1")
    set(unique "${id}-${n}")
  endwhile()
  list(APPEND ids "${unique}")
  string(APPEND body "${before}<h${level} id=\"${unique}\">${inner}</h${level}>")
endwhile()
string(APPEND body "${rest}")
# A link to a file that is not installed beside the guide (the developers'
# notes) keeps its text and loses the link.
string(REGEX MATCHALL "<a href=\"[^\"#:]*\">" links "${body}")
list(REMOVE_DUPLICATES links)
foreach(link ${links})
  string(REGEX REPLACE "^<a href=\"([^\"]*)\">$" "\\1" target "${link}")
  if(NOT target MATCHES "^docs/[^/]*\\.png$" AND NOT target STREQUAL "LICENSE")
    string(REPLACE "." "\\." pattern "${link}")
    string(REGEX REPLACE "${pattern}([^<]*)</a>" "\\1" body "${body}")
  endif()
endforeach()

file(MAKE_DIRECTORY ${OUT}/docs)
file(WRITE ${OUT}/README.html.tmp "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<title>Orvex User Guide</title>
<style>
body { font-family: 'DejaVu Sans', sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em; line-height: 1.45; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
code, pre { font-family: 'DejaVu Sans Mono', monospace; background: #f2f2f2; }
pre { padding: 0.5em; overflow-x: auto; }
img { max-width: 100%; }
</style>
</head>
<body>
${body}</body>
</html>
")
# Only a changed page replaces the old one, so nothing downstream rebuilds
# for nothing.
file(COPY_FILE ${OUT}/README.html.tmp ${OUT}/README.html ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}/README.html.tmp)
file(GLOB pictures ${SOURCE}/docs/*.png)
file(COPY ${pictures} DESTINATION ${OUT}/docs)
file(COPY ${SOURCE}/LICENSE DESTINATION ${OUT})
