#include "modal.h"

#include <QDialog>

namespace Modal {

namespace {
THook& Hook() {
    static THook hook;
    return hook;
}
} // namespace

int Exec(QDialog& dialog) {
    if (Hook()) {
        const THook hook = Hook(); // the hook may replace itself while it runs
        return hook(dialog);
    }
    return dialog.exec();
}

void Set_Test_Hook(THook hook) {
    Hook() = std::move(hook);
}

bool Has_Test_Hook() {
    return static_cast<bool>(Hook());
}

THookScope::THookScope(THook hook) : m_previous(std::move(Hook())) {
    Hook() = std::move(hook);
}

THookScope::~THookScope() {
    Hook() = std::move(m_previous);
}

} // namespace Modal
