#pragma once

#include "framework/Dialog.h"

class CAboutDlg : public CDialog
{
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
