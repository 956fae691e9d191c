#include "platform/screen/Conversions.h"

#include <QTextDocument>

QString ToTooltip(std::string_view iText)
{
    const QString text = ToQt(iText);
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}
