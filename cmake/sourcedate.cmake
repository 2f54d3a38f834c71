# The moment that every time stamp in the packages stands for, as reproducible builds define it
# (SOURCE_DATE_EPOCH, in seconds since 1970): the builder's own when the environment gives one;
# else the date of the commit that the source folder is a checkout of; else, in a source folder
# of no repository of its own (an unpacked archive), the date of the latest Debian changelog
# entry. So two builds of one commit stamp the same moment, whenever and wherever they run.
# Also usable from a script (cmake -P).

# ondamar_source_date_epoch(OUT SOURCE_DIR CHANGELOG): OUT gets the seconds, OUT_ORIGIN where they
# came from, OUT_INPUTS the repository's files that change when its checked-out commit does.
function(ondamar_source_date_epoch out source_dir changelog)
  set(inputs)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
      message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\", not a count of seconds")
    endif()
    set(epoch "$ENV{SOURCE_DATE_EPOCH}")
    set(origin "SOURCE_DATE_EPOCH")
  else()
    _ondamar_commit_date(epoch inputs "${source_dir}")
    set(origin "the commit")
    if(epoch STREQUAL "")
      _ondamar_changelog_date(epoch "${changelog}")
      set(origin "the changelog")
    endif()
  endif()
  set(${out} "${epoch}" PARENT_SCOPE)
  set(${out}_ORIGIN "${origin}" PARENT_SCOPE)
  set(${out}_INPUTS "${inputs}" PARENT_SCOPE)
endfunction()

# The committer's date of HEAD, when the folder is the top of a checkout: a folder inside some
# other repository is not, nor is one whose repository has no commit yet.
function(_ondamar_commit_date out inputs_out source_dir)
  set(${out} "" PARENT_SCOPE)
  find_program(ONDAMAR_GIT git)
  if(NOT ONDAMAR_GIT)
    return()
  endif()
  file(REAL_PATH "${source_dir}" source_dir)
  execute_process(COMMAND "${ONDAMAR_GIT}" rev-parse --show-toplevel
                  WORKING_DIRECTORY "${source_dir}" RESULT_VARIABLE failed
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed OR top STREQUAL "")
    return()
  endif()
  file(REAL_PATH "${top}" top)
  if(NOT top STREQUAL source_dir)
    return()
  endif()
  execute_process(COMMAND "${ONDAMAR_GIT}" log -1 --format=%ct
                  WORKING_DIRECTORY "${source_dir}" RESULT_VARIABLE failed
                  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed OR NOT epoch MATCHES "^[0-9]+$")
    return()
  endif()
  # HEAD moves on a checkout, its branch on a commit, and the reflog on both.
  execute_process(COMMAND "${ONDAMAR_GIT}" rev-parse --symbolic-full-name HEAD
                  WORKING_DIRECTORY "${source_dir}"
                  OUTPUT_VARIABLE ref OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  set(inputs)
  foreach(name HEAD logs/HEAD ${ref})
    execute_process(COMMAND "${ONDAMAR_GIT}" rev-parse --path-format=absolute --git-path "${name}"
                    WORKING_DIRECTORY "${source_dir}"
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT path STREQUAL "" AND EXISTS "${path}")
      list(APPEND inputs "${path}")
    endif()
  endforeach()
  set(${out} "${epoch}" PARENT_SCOPE)
  set(${inputs_out} "${inputs}" PARENT_SCOPE)
endfunction()

# The latest entry's trailer line, " -- Name <mail>  Tue, 22 Dec 2026 12:00:00 +0000", in seconds.
function(_ondamar_changelog_date out changelog)
  file(STRINGS "${changelog}" trailer REGEX "^ -- " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(NOT trailer MATCHES
     "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "${changelog}: no date in the latest entry's trailer line")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  math(EXPR seconds_of_day "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
  # The local time is ahead of UTC by a positive offset.
  math(EXPR utc_offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
  list(FIND months "${CMAKE_MATCH_2}" month)
  if(month EQUAL -1)
    message(FATAL_ERROR "${changelog}: the latest entry's month is not an English abbreviation")
  endif()
  # Days from 1970-01-01, with years counted from March so that a leap day ends its year.
  math(EXPR month "${month} + 1")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era
       "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  math(EXPR epoch "${days} * 86400 + ${seconds_of_day} - ${utc_offset}")
  set(${out} "${epoch}" PARENT_SCOPE)
endfunction()
