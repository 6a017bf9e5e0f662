#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

// Text from outside (a line of a file, a file name, an argument) in «», made safe for a line of
// a message by the rule that the calculator shares (calculation/outsidetext.h): controls,
// direction marks and other hiders written as escapes, bytes that are not UTF-8 too, and a
// long text cut. With `cut`, the text went on beyond what is given.
QString Quoted(std::string_view utf8, bool cut = false);

// A file's path, given by the system's bytes or as Qt names it, quoted the same way, but a long
// one cut in the middle so that the file's own name stays in view.
QString QuotedPath(const QByteArray &path);
QString QuotedPath(const QString &path);
