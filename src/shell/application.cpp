#include "application.h"

#include "forms.h"
#include "hints.h"

#include <QDir>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QPushButton>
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
#if defined(Q_OS_WIN)
        // Alt alone gives the menu bar the focus, as every Windows program does.
        case SH_MenuBar_AltKeyNavigation:
            return 1;
#endif
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

// Enter and Return press the focused push button as Space does. Qt presses only a dialog's
// default button (or a focused auto-default one), so in the main window Enter did nothing
// and in a dialog it pressed a button other than the one the user had tabbed to.
class TEnterPress final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* button = qobject_cast<QPushButton*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (button == nullptr || !Is_Enter(*key) || !button->hasFocus()) return false;
        if (!key->isAutoRepeat() && button->isEnabled()) button->click();
        return true;
    }

private:
    static bool Is_Enter(const QKeyEvent& key) {
        const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
        return enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
    // Dates, numbers and sizes read as a Russian user expects on any system.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    Install_Qt_Translation(app);
    Hints::Install(app);
    const QString name = QStringLiteral("EnterPress");
    if (app.findChild<TEnterPress*>(name, Qt::FindDirectChildrenOnly) != nullptr) return;
    auto* enter = new TEnterPress(&app);
    enter->setObjectName(name);
    app.installEventFilter(enter);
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
