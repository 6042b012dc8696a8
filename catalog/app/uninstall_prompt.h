// The question, asked whenever the catalog closes, whether to remove it from the machine.
#pragma once

// Asks only when an uninstall command is registered, and starts that command on "Delete". Returns
// how the dialog ended: IDYES for "Delete", IDNO for "Save", and IDCANCEL when none was shown.
int PromptUninstall();
