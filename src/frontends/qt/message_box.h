// Message boxes with the buttons and icon that Windows message-box flags ask for.
#pragma once

#include <QMessageBox>

#include <memory>
#include <string_view>

namespace tw::qt {

// Esc and the close box answer Cancel, or OK on a box with OK alone; a Yes/No box ignores them.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* owner, std::string_view text,
                                            std::string_view caption, unsigned flags);
// IDOK, IDCANCEL, IDYES or IDNO for the button that closed the box; a box the program closed
// without a button answers Cancel, else No, else OK.
int MessageBoxAnswer(const QMessageBox& box, unsigned flags);

}  // namespace tw::qt
