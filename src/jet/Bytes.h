#pragma once

// Checked little-endian reads. A read outside the bytes is damage, never a crash.

#include <QByteArrayView>
#include <QString>

#include <cstring>

namespace jet::detail {

/// What is wrong inside a file. The reader adds the file's name and throws jet::Error.
struct Damage {
    QString what;
};

[[noreturn]] inline void damaged(const QString& what)
{
    throw Damage{what};
}

class Bytes {
public:
    Bytes() = default;
    explicit Bytes(QByteArrayView data)
        : m_data(data)
    {
    }

    qsizetype size() const { return m_data.size(); }
    QByteArrayView view() const { return m_data; }

    /// The length bytes at, or damage where they do not all lie within.
    Bytes mid(qsizetype at, qsizetype length) const
    {
        if (at < 0 || length < 0 || at > size() || length > size() - at)
            damaged(QString("%1바이트 중 %2번째부터 %3바이트를 읽을 수 없습니다")
                        .arg(size())
                        .arg(at)
                        .arg(length));
        return Bytes(m_data.sliced(at, length));
    }

    quint8 u8(qsizetype at) const { return quint8(mid(at, 1).m_data[0]); }
    quint16 u16(qsizetype at) const { return quint16(number(at, 2)); }
    quint32 u32(qsizetype at) const { return quint32(number(at, 4)); }
    qint64 i64(qsizetype at) const { return qint64(number(at, 8)); }

    template <typename T>
    T as(qsizetype at) const
    {
        T value;
        std::memcpy(&value, mid(at, sizeof(T)).m_data.data(), sizeof(T));
        return value; // both systems are little-endian, as the file is
    }

private:
    quint64 number(qsizetype at, int length) const
    {
        const Bytes bytes = mid(at, length);
        quint64 value = 0;
        for (int i = length - 1; i >= 0; --i)
            value = value << 8 | quint8(bytes.m_data[i]);
        return value;
    }

    QByteArrayView m_data;
};

} // namespace jet::detail
