#pragma once

#include "framework/Automation.h"

/// The object through which other programs drive the current monitor and work on the run that it has given last.
/// docs/automation.md describes its operations. What cannot be done fails the call, and asks nothing of the user.
class CUVOle : public CAutomationObject
{
public:
    CUVOle();
};
