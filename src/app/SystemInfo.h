#pragma once

#include <QSettings>

/// The machine's part of the Windows registry. Elsewhere the same calls find no value.
struct RegistryRoot {
    QString path;
    QSettings::Format format = QSettings::NativeFormat;

    static RegistryRoot localMachine();
};

/// Reads the value `SubKeyRef` of the key `KeyName` as text. Without one, empties `KeyVal` and returns false.
bool GetKeyValue(const RegistryRoot& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal);

/// The path of the system-information program; empty when the registry names none.
QString systemInfoProgram(const RegistryRoot& root);
