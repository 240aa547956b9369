#pragma once

#include <functional>

class QDialog;

// Every modal window of the program is shown through here, so a test can answer in the
// user's place. Results: 1 OK / Continue / Set default, 2 Cancel, 4 Fix, 6 Yes, 7 No.
namespace Modal {

inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrFix = 4;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

// Shows the dialog modally (or hands it to the test hook) and answers its result.
int Exec(QDialog& dialog);

// The hook receives each dialog instead of the user and answers its result; it may show
// the dialog and drive it. An empty hook restores the normal modal loop.
using THook = std::function<int(QDialog&)>;
void Set_Test_Hook(THook hook);
bool Has_Test_Hook();

// Installs a hook for one scope and restores the previous one after it.
class THookScope final {
public:
    explicit THookScope(THook hook);
    ~THookScope();
    THookScope(const THookScope&) = delete;
    THookScope& operator=(const THookScope&) = delete;

private:
    THook m_previous;
};

} // namespace Modal
