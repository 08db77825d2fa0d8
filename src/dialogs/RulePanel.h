#pragma once
#include "dialogs/BaseDialog.h"

// The rules dialog. The rules themselves are content of the layout (DialogLayouts); the dialog only
// opens and closes.
class RulePanel : public BaseDialog {};
