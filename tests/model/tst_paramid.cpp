#include "comdeviceconfig.h"
#include "modelfacts.h"
#include "paramschema.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <type_traits>

using namespace u_DevCommand_Base;
using namespace Qt::StringLiterals;

namespace {

const QString Source_Dir = QStringLiteral(VELMORA_SOURCE_DIR "/src");

QString Read_Text(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The list of names as written: name and id of every line of the enumeration, in order. A
// line the pattern does not read comes back as a name with id -1, so that no entry is missed.
QList<std::pair<QString, int>> Read_Named_Ids() {
    const QString text = Read_Text(Source_Dir + u"/model/paramid.h"_s);
    const qsizetype open = text.indexOf(u"enum TParamId : quint8 {"_s);
    const qsizetype close = text.indexOf(u"};"_s, open);
    if (open < 0 || close < 0) return {};
    static const QRegularExpression entry(uR"(^\s*(\w+) = (\d+),\s*(//.*)?$)"_s);
    QList<std::pair<QString, int>> names;
    const QString body = text.mid(open, close - open).section(u'\n', 1);
    for (const QString& line : body.split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = entry.match(line);
        names.append(m.hasMatch() ? std::pair{m.captured(1), m.captured(2).toInt()}
                                  : std::pair{line, -1});
    }
    return names;
}

// Read once for the run.
const QList<std::pair<QString, int>>& Named_Ids() {
    static const QList<std::pair<QString, int>> names = Read_Named_Ids();
    return names;
}

// The accessors' helpers take an id by its type: a bare number does not reach them.
struct TAccessorProbe : T_ComDevice_Config {
    template <class Id> static constexpr bool Takes = requires(TAccessorProbe& doc, const Id id) {
        doc.Row(id);
        doc.Entry(id, 1);
        doc.ScalarInt(id);
        doc.SetScalarInt(id, 1);
        doc.GetText(id, 1, 1);
        doc.SetText(id, 1, 1, QString());
        doc.GetSet(id, 1, 1);
        doc.Limit(id, 1, 1);
    };
};
static_assert(TAccessorProbe::Takes<ParamId::TParamId>);
static_assert(!TAccessorProbe::Takes<int> && !TAccessorProbe::Takes<quint8>);
static_assert(std::is_invocable_v<decltype(&Model_Has), ParamId::TParamId>);
static_assert(!std::is_invocable_v<decltype(&Model_Has), int>);
static_assert(!std::is_invocable_v<decltype(&Get_Param_Limit), int, int, int>);

} // namespace

// One list of parameter names: each name and each id once, every schema row's id named, and
// the program reaching its parameters by name only.
class TstParamId final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyLineOfTheListIsOneName() {
        const QList<std::pair<QString, int>> names = Named_Ids();
        QVERIFY(names.size() > 90);
        QSet<QString> seenNames;
        QSet<int> seenIds;
        for (const auto& [name, id] : names) {
            QVERIFY2(id >= 0 && id < ParamIdCount, qPrintable(name));
            QVERIFY2(!seenNames.contains(name), qPrintable(name));
            QVERIFY2(!seenIds.contains(id), qPrintable(u"%1 names %2 again"_s.arg(name).arg(id)));
            seenNames.insert(name);
            seenIds.insert(id);
        }
    }

    // The list read from the source is the one compiled.
    void theListReadIsTheListCompiled() {
        QMap<QString, int> byName;
        for (const auto& [name, id] : Named_Ids())
            byName.insert(name, id);
        QCOMPARE(byName.value(u"Header"_s, -1), int(ParamId::Header));
        QCOMPARE(byName.value(u"SMS_Radio"_s, -1), int(ParamId::SMS_Radio));
        QCOMPARE(byName.value(u"Key_CryCode"_s, -1), int(ParamId::Key_CryCode));
        QCOMPARE(byName.value(u"Schema_End"_s, -1), int(ParamId::Schema_End));
        QCOMPARE(ParamIdCount, int(ParamId::Schema_End) + 1);
    }

    void everySchemaRowIsNamed() {
        QSet<int> named;
        for (const auto& [name, id] : Named_Ids())
            named.insert(id);
        for (const TParamImage& row : Param_Images)
            QVERIFY2(named.contains(row.Id),
                     qPrintable(u"id %1 (\"%2\")"_s.arg(row.Id).arg(row.Key.toString())));
    }

    // The ids without a schema row that the accessors use are named, so none looks free.
    void accessorIdsWithoutARowAreNamed_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("external buzzer") << 28 << u"ExtZummer"_s;
        QTest::newRow("radio siren") << 33 << u"SirenaRadio"_s;
        QTest::newRow("RS-485") << 36 << u"EXT_485"_s;
        QTest::newRow("relay radio siren") << 60 << u"Rele_SirenaRadio"_s;
        QTest::newRow("control outputs") << 61 << u"OK"_s;
        QTest::newRow("control output partitions") << 62 << u"OK_Parts"_s;
        QTest::newRow("radio SMS") << 77 << u"SMS_Radio"_s;
    }
    void accessorIdsWithoutARowAreNamed() {
        QFETCH(int, id);
        QFETCH(QString, name);
        const QList<std::pair<QString, int>> names = Named_Ids();
        QVERIFY(names.contains(std::pair{name, id}));
        QCOMPARE(Find_Param_Row(id, DeviceDetection), -1);
        for (int device = 1; device <= DeviceLastRow; ++device)
            QCOMPARE(Find_Param_Row(id, device), -1);
    }

    // Nothing makes an id of a number, and no id function is called with one: every id the
    // program uses is a name of the list.
    void sourcesUseNamesOnly() {
        static const QRegularExpression cast(
            uR"((_cast\s*<\s*(ParamId::)?(TParamId|Id)\s*>)|(\bTParamId\s*[({])|(\(\s*(ParamId::)?TParamId\s*\)))"_s);
        static const QRegularExpression numberCall(
            uR"(\b(Find_Param|Find_Param_Row|Entries|Model_Has|Get_Param_Limit)\s*\(\s*\d)"_s);
        int files = 0;
        QDirIterator it(Source_Dir, {u"*.cpp"_s, u"*.h"_s}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(u"/model/paramid.h"_s)) continue;
            const QString text = Read_Text(path);
            ++files;
            QVERIFY2(!cast.match(text).hasMatch(), qPrintable(path));
            QVERIFY2(!numberCall.match(text).hasMatch(),
                     qPrintable(path + u": "_s + numberCall.match(text).captured()));
        }
        QVERIFY(files > 100);
    }
};

QTEST_APPLESS_MAIN(TstParamId)
#include "tst_paramid.moc"
