// Zip archives made in memory for tests, from named parts.
#pragma once

#include <QByteArray>
#include <vector>

namespace test_zip {

struct Part {
    QByteArray name;
    QByteArray content;
};

// The parts deflated, in the order given.
QByteArray zipOf(const std::vector<Part>& parts);

// The parts, and after them a part `name` of `size` blanks, made while it
// is compressed and never held whole.
QByteArray zipWithBlanks(const std::vector<Part>& parts, const QByteArray& name, qint64 size);

// `zip` with the unpacked size that its local header and directory declare
// for the part `name` set to `size`.
QByteArray withDeclaredSize(QByteArray zip, const QByteArray& name, quint32 size);

} // namespace test_zip
