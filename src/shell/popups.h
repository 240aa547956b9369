#pragma once

// Closes the open pop-up windows (a table's cell editor, the check list laid over a field, a
// combo box's list), the top one first, as a click outside each would: a masked edit and a
// check list keep what they hold, a list drops a choice not confirmed. Every command that
// unloads the pages or throws the document away does this first, so the edit still open is
// part of what it saves, prints or asks about.
void Close_Popups();
