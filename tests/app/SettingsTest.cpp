/*
 * Saves settings and reads them back, both through the typed settings and by planting raw text
 * under their keys, and checks what lands in the ini file. Damaged numbers have to read as the
 * default. The lookup of the system information program runs against an ini file that stands in
 * for the registry.
 */
#include "app/Settings.h"
#include "app/SystemInfo.h"
#include "support/Files.h"

using SettingsTest = FilesTest;

TEST_F(SettingsTest, TheFileIsPrivateAndKeepsOuterBlanks)
{
    Setting::Server.save(" 7 : 드비안느, (Devianne) ");
    EXPECT_EQ(Setting::Server.get(), " 7 : 드비안느, (Devianne) ");

    const TestFile file(folder.filePath("settings/Kovrinhall/Kovrinhall.ini"));
    EXPECT_TRUE(file.bytes().startsWith("[General]"));
#ifndef _WIN32
    // On Windows the user's profile, which holds the file, keeps it private; a file has no bits for others.
    EXPECT_FALSE(QFile::permissions(file.path()).testAnyFlags(QFile::ReadGroup | QFile::ReadOther));
#endif
}

TEST_F(SettingsTest, ADamagedNumberReadsAsItsDefault)
{
    // "34" is a well-formed number and still reads as 0, so the range is checked as well as the
    // syntax.
    for (const char* damaged : {"", "abc", "-1", "34", "1e999", "7x"}) {
        UserSettings::save("ServerID", damaged);
        EXPECT_EQ(Setting::ServerID.get(), 0) << damaged;
    }
    UserSettings::save("MainFormWidth", "9000.4");
    EXPECT_EQ(Setting::MainFormWidth.get(), 9000);
}

TEST_F(SettingsTest, TheSystemInformationProgramIsFoundByEitherKey)
{
    const RegistryRoot root{folder.filePath("registry.ini"), QSettings::IniFormat};
    QSettings registry(root.path, root.format);
    registry.setValue("SOFTWARE/Microsoft/Shared Tools Location/MSINFO", folder.path());
    // The key names a folder, which counts once MSINFO32.EXE exists in it.
    EXPECT_EQ(systemInfoProgram(root), "");

    TestFile(folder.filePath("MSINFO32.EXE")).overwrite("");
    EXPECT_EQ(systemInfoProgram(root), folder.filePath("MSINFO32.EXE"));

    // PATH wins over the folder and is returned as it stands, though no file "first" was made.
    registry.setValue("SOFTWARE/Microsoft/Shared Tools/MSINFO/PATH", "first");
    EXPECT_EQ(systemInfoProgram(root), "first");
}
