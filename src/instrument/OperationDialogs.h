#pragma once

// The small dialogs that come before a single operation of the instrument, or before its monitor closes.

#include "framework/Dialog.h"
#include "libs/device/InstrParameters.h"

struct CUVMethod;

/// Chooses the baseline to record. Where the model or the method leaves no choice, it shows the one that applies.
class CBaselineDlg : public CDialog
{
public:
    CBaselineDlg(const CUVMethod& method, int iLastBaseline, QWidget* pParent = nullptr);

    int m_iBaseline; ///< 0 is the system's.
};

class CAttenuateDlg : public CDialog
{
public:
    explicit CAttenuateDlg(QWidget* pParent = nullptr);

    int m_iAttenuation = 0; ///< 0 is 1/10, and 1 is 1/100.
};

class CCellPositionDlg : public CDialog
{
public:
    explicit CCellPositionDlg(int iCell, QWidget* pParent = nullptr);

    int m_iCell; ///< 0 is cell A.
};

/// Starts from the start wavelength of the parameters.
class CWavelengthDlg : public CDialog
{
public:
    explicit CWavelengthDlg(const CUVInstrParameters& params, QWidget* pParent = nullptr);

    double m_dWavelength;
};

/// These two ask for a beam to be blocked. OK stands for Continue.
class CZeroReferenceDlg : public CDialog
{
public:
    explicit CZeroReferenceDlg(QWidget* pParent = nullptr);
};

class CZeroSampleDlg : public CDialog
{
public:
    explicit CZeroSampleDlg(QWidget* pParent = nullptr);
};

/// Says that the monitor cannot close while its instrument is busy. It never ends with OK.
class CCloseInstrumentDlg : public CDialog
{
public:
    explicit CCloseInstrumentDlg(const QString& sInstrumentName, QWidget* pParent = nullptr);
};

enum class LampChoice
{
    Close,
    KeepLit,
    Sleep, ///< The vacuum model offers this in place of KeepLit.
};

/// Asks what is to become of lit lamps. OK closes the monitor.
class CCloseLampsDlg : public CDialog
{
public:
    CCloseLampsDlg(Model iModel, const QString& sInstrumentName, QWidget* pParent = nullptr);

    LampChoice m_iChoice;
};
