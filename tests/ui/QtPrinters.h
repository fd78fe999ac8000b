// Readable failure messages for the Qt values the window tests compare.
#pragma once

#include <QDebug>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>

// Lets Qt's own debug output write the value into a string. The temporary QDebug ends with its
// statement, so the text is complete before it is copied out.
template <class T>
void PrintQt(const T& value, std::ostream* out) {
  QString text;
  QDebug(&text).nospace() << value;
  *out << text.toStdString();
}

// GoogleTest picks up a PrintTo overload by the value's type.
inline void PrintTo(const QString& value, std::ostream* out) {
  *out << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QStringList& value, std::ostream* out) {
  PrintQt(value, out);
}
inline void PrintTo(const QSize& value, std::ostream* out) {
  PrintQt(value, out);
}
inline void PrintTo(const QPoint& value, std::ostream* out) {
  PrintQt(value, out);
}
inline void PrintTo(const QRect& value, std::ostream* out) {
  PrintQt(value, out);
}
