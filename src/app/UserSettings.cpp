/*
 * Keeps settings as text in a per-user INI file that is opened anew for each read and save. Whole
 * numbers are checked when read, not when saved, so a bad value in the file does no more than
 * bring back the fallback.
 */
#include "app/UserSettings.h"

#include "text/Error.h"
#include "text/Number.h"

#include <QDir>
#include <QSettings>

namespace {

/// Keys stay at the top level, which Qt writes as the section [General].
QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Kovrinhall", "Kovrinhall");
}

} // namespace

QString UserSettings::get(const QString& key, const QString& fallback)
{
    return store().value(key, fallback).toString();
}

void UserSettings::save(const QString& key, const QString& text)
{
    QSettings settings = store();
    settings.setValue(key, text);
    // Writes at once; without it status() could not yet tell of a failed write.
    settings.sync();
    if (settings.status() == QSettings::AccessError) {
        throw Error(Error::SettingsNotSaved,
                    "'" + QDir::toNativeSeparators(settings.fileName())
                        + "': 설정을 저장하지 못했습니다. 쓰기 권한과 남은 공간을 확인하세요.");
    }
    QFile::setPermissions(settings.fileName(), QFile::ReadOwner | QFile::WriteOwner);
}

int WholeSetting::get() const
{
    const auto number = ParseNumber(UserSettings::get(key, {}));
    // With a range of 0 to 33, "33" reads as 33 and "34" as the fallback.
    return number && *number >= least && *number <= most ? ToInt32(*number) : fallback;
}
