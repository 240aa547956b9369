#pragma once

// Golden files: whole texts the program must write byte for byte (Windows-1251, CR LF), under
// tests/data/golden/. When a change of the writer is meant, run the tests that read them with
// VELMORA_REWRITE_GOLDEN=1 in the environment: each compared file is rewritten from what the
// program wrote, and the change is reviewed as a diff (git diff tests/data/golden) before it
// is committed.

#include "codec1251.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <algorithm>

namespace Golden {

inline QString Path(const QString& name) {
    return QStringLiteral(VELMORA_TEST_DATA "/golden/") + name;
}

inline QByteArray Read(const QString& name) {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool Rewriting() {
    return qEnvironmentVariableIntValue("VELMORA_REWRITE_GOLDEN") == 1;
}

// The first line that differs, for a readable failure; empty when none does.
inline QByteArray First_Difference(const QByteArray& actual, const QByteArray& expected) {
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray x = i < a.size() ? a.at(i).chopped(a.at(i).endsWith('\r')) : "<none>";
        const QByteArray y = i < e.size() ? e.at(i).chopped(e.at(i).endsWith('\r')) : "<none>";
        if (x != y)
            return QStringLiteral("line %1:\n  written  [%2]\n  expected [%3]")
                .arg(i + 1)
                .arg(Codec1251::Decode(x), Codec1251::Decode(y))
                .toUtf8();
    }
    return {};
}

// Why actual differs from the golden file name, or empty when it does not. When rewriting,
// the file takes actual first; a file that cannot be written is the difference then.
inline QByteArray Difference(const QByteArray& actual, const QString& name) {
    if (Rewriting()) {
        QFile file(Path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(actual) != actual.size() ||
            !file.flush())
            return "cannot rewrite " + Path(name).toUtf8();
    }
    const QByteArray expected = Read(name);
    if (expected.isEmpty()) return "no golden file " + Path(name).toUtf8();
    return actual == expected ? QByteArray() : First_Difference(actual, expected);
}

} // namespace Golden
