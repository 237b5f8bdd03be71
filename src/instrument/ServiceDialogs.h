#pragma once

// The service functions, which change what is on record about a spectrophotometer.

#include "framework/Dialog.h"
#include "libs/device/Models.h"

class CUVInstrument;
class QLineEdit;

/// Each asks for the password where the instrument keeps the value itself, then for the value, and stores it. When the
/// instrument does not take it, the user is told and the old value stays.
void vEditSerialNumber(CUVInstrument& instrument);
void vEditInstrumentName(CUVInstrument& instrument);

/// Whether there is an instrument name to choose.
bool bHasVariants(const CUVInstrument& instrument);

/// Ends with OK only on the service password, which must be typed, not pasted.
class CAttestationDlg : public CDialog
{
public:
    explicit CAttestationDlg(QWidget* pParent = nullptr);

protected:
    void OnOK() override;

private:
    QLineEdit* m_pPassword;
};

class CSerialNumberDlg : public CDialog
{
public:
    /// A number on record that is not a valid one is reported as the dialog opens.
    CSerialNumberDlg(const QString& sTitle, Model iModel, const QString& sSerialNumber, QWidget* pParent = nullptr);

    QString m_sSerialNumber;

protected:
    void OnInitDialog() override;

private:
    std::function<QString()> m_objection;
    CField* m_pField;
};

class CInstTypeDlg : public CDialog
{
public:
    CInstTypeDlg(Model iModel, int iInstType, QWidget* pParent = nullptr);

    int m_iInstType;
};
