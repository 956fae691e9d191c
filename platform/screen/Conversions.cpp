/*
 * Escapes a tooltip text only where Qt might read it as markup.
 */
#include "platform/screen/Conversions.h"

#include <QTextDocument>

QString ToTooltip(const QString& iText)
{
    if (!Qt::mightBeRichText(iText))
        return iText;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(iText.toHtmlEscaped());
}
