#include "application.h"

#include "forms.h"
#include "hints.h"

#include <QProxyStyle>
#include <QStyleFactory>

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

void Apply_Program_Style(QApplication& app) {
    QApplication::setStyle(new TProgramStyle);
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
