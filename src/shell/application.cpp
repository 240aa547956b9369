#include "application.h"

#include "forms.h"
#include "hints.h"

#include <QDir>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <exception>

namespace {

class TProgramStyle final : public QProxyStyle {
public:
    TProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        switch (hint) {
        case SH_ToolTip_WakeUpDelay:
            return Hints::Hint_Pause_Ms;
        case SH_LineEdit_PasswordCharacter:
            return u'*';
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

QString Text_Of(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

} // namespace

bool Install_Qt_Translation(QCoreApplication& app) {
    const QString name = QStringLiteral("qtbase_ru");
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly) != nullptr) return true;
    auto* translator = new QTranslator(&app);
    translator->setObjectName(name);
    const QDir own(QCoreApplication::applicationDirPath());
    const QStringList places = {QLibraryInfo::path(QLibraryInfo::TranslationsPath), own.path(),
                                own.filePath(QStringLiteral("translations"))};
    for (const QString& place : places) {
        if (translator->load(name, place) && QCoreApplication::installTranslator(translator))
            return true;
    }
    delete translator;
    return false;
}

void Apply_Program_Style(QApplication& app) {
    QApplication::setStyle(new TProgramStyle);
    Install_Qt_Translation(app);
    Hints::Install(app);
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Apply_Program_Style(*this);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Report_Unexpected_Error(Text_Of(e));
    } catch (...) {
        Report_Unexpected_Error(QStringLiteral("неизвестная ошибка"));
    }
    return false;
}

void Report_Unexpected_Error(const QString& what) {
    // An error inside the report itself must not loop back here.
    static bool reporting = false;
    if (reporting) {
        std::fputs(what.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
        return;
    }
    reporting = true;
    try {
        Forms::Show_Error(QStringLiteral("Непредвиденная ошибка: ") + what,
                          QStringLiteral("Действие прервано, программа продолжает работу. "
                                         "Проверьте данные и повторите действие"),
                          true, false);
    } catch (...) {
        std::fputs("error window failed\n", stderr);
    }
    reporting = false;
}
