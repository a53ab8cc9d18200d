/*
 * Reads and writes a grade's class names, each followed by ","; empty text gives no names.
 */
#include "school/formats/ClassNamesText.h"

QStringList ReadClassNames(const QString& text)
{
    QStringList names = text.split(QLatin1Char(','));
    names.removeLast();   // what follows the last ",": no name
    return names;
}

QString WriteClassNames(const QStringList& names)
{
    QString text;
    for (const QString& n : names)
        text += n + QLatin1Char(',');
    return text;
}
