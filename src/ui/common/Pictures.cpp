/*
 * Supplies the built-in pictures and reads item pictures from the icons folder. `loadPicture`
 * separates a picture that is absent, which gives a null one, from a damaged file, which throws.
 * The functions above it either replace both with a fallback or let the damage through to the
 * caller.
 */
#include "ui/common/Pictures.h"

#include "app/State.h"
#include "text/Error.h"

#include <QFile>

QPixmap placeholderPicture()
{
    return {":/ui/common/placeholder.png"};
}

QPixmap dualSwordPicture()
{
    return {":/ui/common/dualsword.png"};
}

QIcon programIcon()
{
    return QIcon(":/ui/common/kovrinware.png");
}

QString itemPictureFile(const QString& itemName, int variant)
{
    return itemName + "_i0" + QString::number(variant) + ".jpg";
}

QPixmap loadPicture(const QString& fileName)
{
    QFile file(IconPath + fileName);
    // The name is tested before the file is opened; constructing the `QFile` has not touched the
    // disk.
    if (fileName.contains(u'/') || fileName.contains(u'\\') || !file.open(QIODevice::ReadOnly))
        return {};
    QPixmap picture;
    if (!picture.loadFromData(file.readAll()))
        throw Error(Error::InvalidPicture, "'" + fileName + "': 그림 파일이 손상되었습니다.");
    return picture;
}

QPixmap pictureOr(const QString& fileName, const QPixmap& fallback)
{
    try {
        const QPixmap picture = loadPicture(fileName);
        return picture.isNull() ? fallback : picture;
    } catch (const Error&) {
        // A damaged file ends here like a missing one, without a report.
        return fallback;
    }
}

QPixmap pictureOf(const QString& itemName, int variant)
{
    return pictureOr(itemPictureFile(itemName, variant), placeholderPicture());
}

QPixmap checkedPictureOf(const QString& itemName)
{
    const QPixmap picture = loadPicture(itemPictureFile(itemName));
    // Only an absent picture gets the placeholder; the error of a damaged file has already left
    // the function.
    return picture.isNull() ? placeholderPicture() : picture;
}
