#pragma once

#include <QString>

/// The per-user store of text settings, in a file that only its owner can read.
namespace UserSettings {

QString get(const QString& key, const QString& fallback);
/// Throws SettingsNotSaved when the file cannot be written.
void save(const QString& key, const QString& text);

} // namespace UserSettings

struct TextSetting {
    const char* key;
    const char* fallback = "";

    QString get() const { return UserSettings::get(key, fallback); }
    void save(const QString& text) const { UserSettings::save(key, text); }
};

/// A whole number. A damaged or out-of-range text reads as the fallback.
struct WholeSetting {
    const char* key;
    int fallback = 0;
    int least = 0;
    int most = 1;

    int get() const;
    void save(int value) const { UserSettings::save(key, QString::number(value)); }
};
