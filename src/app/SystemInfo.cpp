/*
 * Finds the system-information program through the registry: first a value that holds its full
 * path, then one that holds only its folder. Off Windows the machine's root has an empty path, so
 * the lookups fail without asking QSettings.
 */
#include "app/SystemInfo.h"

#include <QDir>

RegistryRoot RegistryRoot::localMachine()
{
#ifdef Q_OS_WIN
    return {"HKEY_LOCAL_MACHINE"};
#else
    return {};
#endif
}

bool GetKeyValue(const RegistryRoot& KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                 QString& KeyVal)
{
    QVariant value;
    // QSettings separates the parts of a key with slashes, while the callers pass backslashes.
    if (!KeyRoot.path.isEmpty())
        value = QSettings(KeyRoot.path, KeyRoot.format)
                    .value(QString(KeyName).replace(u'\\', u'/') + "/" + SubKeyRef);
    KeyVal = value.toString();
    return value.isValid();
}

QString systemInfoProgram(const RegistryRoot& root)
{
    QString found;
    if (GetKeyValue(root, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH", found))
        return found;
    if (!GetKeyValue(root, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO", found))
        return {};
    const QString program = QDir(found).filePath("MSINFO32.EXE");
    return QFile::exists(program) ? program : QString();
}
