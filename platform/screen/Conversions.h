#pragma once

#include "platform/system/String.h"

#include <QString>

inline QString ToQt(std::string_view iText)
{
    return QString::fromUtf8(iText.data(), static_cast<qsizetype>(iText.size()));
}

inline ZYNUnicodeString FromQt(const QString& iText)
{
    return iText.toStdString();
}

/// The caption of a button, a tab, a group or a menu item, where Qt would take an ampersand for a shortcut.
inline QString ToCaption(std::string_view iText)
{
    return ToQt(iText).replace(u'&', QStringLiteral("&&"));
}

/// A tooltip that shows the text as it is, even one that looks like markup.
QString ToTooltip(const QString& iText);
inline QString ToTooltip(std::string_view iText)
{
    return ToTooltip(ToQt(iText));
}
