# What comes beside the program on Windows, where the system has neither: Qt's Korean texts and a
# Korean font. The program looks for them in these folders beside itself.
find_file(QTBASE_KO_QM qtbase_ko.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(NANUM_GOTHIC_TTF NanumGothic.ttf PATHS /usr/share/fonts/truetype/nanum NO_CMAKE_FIND_ROOT_PATH REQUIRED)

function(add_program_files target)
    set(folder $<TARGET_FILE_DIR:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/translations ${folder}/fonts
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${QTBASE_KO_QM} ${folder}/translations/
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${NANUM_GOTHIC_TTF} ${folder}/fonts/
        VERBATIM)
endfunction()
