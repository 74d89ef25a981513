#pragma once

#include <QString>

#include <exception>
#include <utility>

/// A failure that the user is told of, as a number and a description they can act on.
class Error : public std::exception {
public:
    enum Condition {
        Unexpected = 5,
        Overflow = 6,
        TypeMismatch = 13,
        SettingsNotSaved = 75,
        NullValue = 94,
        InvalidPicture = 481,
        EngineFailure = 3000,
        NoCurrentRecord = 3021,
        FileNotFound = 3024,
        DiskFull = 3026,
        ReadOnlyFile = 3027,
        WrongPassword = 3031,
        FileLocked = 3045,
        DamagedFile = 3049,
        TableNotFound = 3078,
        ItemNotFound = 3265,
        JetFormat = 3343,
    };

    Error(Condition condition, QString description)
        : m_condition(condition)
        , m_description(std::move(description))
    {
    }

    bool is(Condition condition) const { return m_condition == condition; }
    int number() const { return m_condition; }
    const QString& description() const { return m_description; }

    /// The number and the description with `separator` between them.
    QString text(const QString& separator = " : ") const
    {
        return QString::number(number()) + separator + m_description;
    }

    const char* what() const noexcept override { return m_what.constData(); }

private:
    Condition m_condition;
    QString m_description;
    QByteArray m_what = text().toUtf8();
};
