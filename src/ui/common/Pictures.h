#pragma once

#include <QIcon>
#include <QPixmap>

/// The built-in picture "없음", for an item whose picture is missing.
QPixmap placeholderPicture();
/// The built-in picture "이도류", of every dual sword.
QPixmap dualSwordPicture();
QIcon programIcon();

/// "장검_i00.jpg". The cards of abilities and of unsealing use variants 1 and 2.
QString itemPictureFile(const QString& itemName, int variant = 0);

/// A picture from the icons folder. It is null when the file is missing or cannot be opened, or when the name
/// would lead out of the folder. Throws InvalidPicture for a file that holds no picture.
QPixmap loadPicture(const QString& fileName);

/// As `loadPicture`, with `fallback` for a picture that cannot be had for whatever reason.
QPixmap pictureOr(const QString& fileName, const QPixmap& fallback = {});

/// An item's picture, or the placeholder when it cannot be had for whatever reason.
QPixmap pictureOf(const QString& itemName, int variant = 0);
/// As `pictureOf`, for callers that report a damaged file: it throws InvalidPicture.
QPixmap checkedPictureOf(const QString& itemName);
