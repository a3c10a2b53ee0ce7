# Declares the folder in which it is called as the next layer of the program.
#
#   ombrivel_layer(<name> [LOGIC <file>...] [UI <file>...])
#
# LOGIC becomes the library ombrivel_<name>, which sees QtCore and the logic of the layers declared before it.
# UI becomes ombrivel_<name>_ui, which also sees Qt Widgets and the windows of those layers. The linker thus
# refuses a use of a later layer, and the compiler a widget in the logic.
function(ombrivel_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LOGIC;UI")
    if(arg_LOGIC)
        _ombrivel_library(ombrivel_${name} logic ${arg_LOGIC})
        target_link_libraries(ombrivel_${name} PUBLIC Qt6::Core)
    endif()
    if(arg_UI)
        _ombrivel_library(ombrivel_${name}_ui ui ${arg_UI})
        get_property(logic GLOBAL PROPERTY OMBRIVEL_TOP_logic)
        target_link_libraries(ombrivel_${name}_ui PUBLIC ${logic} Qt6::Widgets Qt6::PrintSupport Qt6::Svg)
    endif()
endfunction()

# Stacks a library on the previous one of its kind. The first of a kind compiles the header that all share.
function(_ombrivel_library target kind)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    get_property(below GLOBAL PROPERTY OMBRIVEL_TOP_${kind})
    get_property(first GLOBAL PROPERTY OMBRIVEL_FIRST_${kind})
    if(below)
        target_link_libraries(${target} PUBLIC ${below})
        target_precompile_headers(${target} REUSE_FROM ${first})
    else()
        target_precompile_headers(${target} PRIVATE ${OMBRIVEL_PRECOMPILED_${kind}})
        set_property(GLOBAL PROPERTY OMBRIVEL_FIRST_${kind} ${target})
    endif()
    set_property(GLOBAL PROPERTY OMBRIVEL_TOP_${kind} ${target})
endfunction()

set(OMBRIVEL_PRECOMPILED_logic
    <QDateTime> <QDir> <QHash> <QLocale> <QObject> <QSet> <QStringList> <QVariant>
    <algorithm> <functional> <map> <memory> <optional> <ranges> <span> <variant> <vector>)
set(OMBRIVEL_PRECOMPILED_ui ${OMBRIVEL_PRECOMPILED_logic}
    <QAbstractTableModel> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QGroupBox>
    <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QPainter> <QPushButton> <QRadioButton> <QTableView>)
