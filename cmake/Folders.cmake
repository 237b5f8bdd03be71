# One library per source folder, and the rule that a folder includes only what it declares to use.

# A target that only holds a precompiled header for others to reuse.
function(vantrel_precompiled_header name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(VANTREL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <mutex> <optional> <ranges> <span>
    <thread> <variant> <vector>
    <QApplication> <QBoxLayout> <QCborArray> <QCborMap> <QCheckBox> <QComboBox> <QDateTime> <QDialog> <QDir>
    <QGridLayout> <QLabel> <QLineEdit> <QMainWindow> <QMdiSubWindow> <QMouseEvent> <QPageLayout> <QPainter>
    <QPointer> <QPushButton> <QSplitter> <QTableView> <QTimer>)

# Compiles in the files that match the patterns below `base`; they are read as ":/<prefix>/<relative path>".
function(vantrel_resources target prefix base)
    list(TRANSFORM ARGN PREPEND ${base}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    if(files)
        string(MAKE_C_IDENTIFIER ${target}_${prefix} name)
        qt_add_resources(${target} ${name} PREFIX /${prefix} BASE ${base} FILES ${files})
    endif()
endfunction()

# vantrel_folder(<path> [USES <folder>...] [LINKS <outside library>...])
#
# Makes the static library of a folder, named after its last component, from all its sources but a
# main.cpp. USES can only name folders declared earlier, so the folders form no cycle. The files of
# data/<name>/ are compiled in as ":/<name>/...".
function(vantrel_folder path)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    cmake_path(GET path FILENAME name)

    set(visible ${path})
    foreach(used IN LISTS ARG_USES)
        get_target_property(theirs ${used} VANTREL_VISIBLE)
        list(APPEND visible ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${path}/*.cpp ${path}/*.h)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${path} ${visible}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${sources} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
        COMMENT "Checking the includes of ${path}" VERBATIM)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources} ${stamp})
    set_target_properties(${name} PROPERTIES AUTOMOC ON LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON
                          VANTREL_PATH ${path} VANTREL_USES "${ARG_USES}" VANTREL_VISIBLE "${visible}")
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    vantrel_resources(${name} ${name} ${PROJECT_SOURCE_DIR}/data/${name} *)
    set_property(GLOBAL APPEND PROPERTY VANTREL_FOLDERS ${name})
endfunction()

# A program made of one main.cpp and the given folders.
function(vantrel_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    install(TARGETS ${name})
endfunction()
