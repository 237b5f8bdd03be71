#pragma once

// The pages of the applied calculations, for the method editor and for an applied document's own sheets.

#include "libs/method/UVAppliCalcParam.h"
#include "libs/method/editor/EditorPage.h"

/// What the pages edit, and for which scans.
struct SAppliEditing
{
    CUVAppliCalcParam& param; ///< A working copy, which follows the fields.
    Model iModel;
    QStringList illuminants;
    CLive<bool> paint; ///< Whether they are paint scans.
};

class CAppliPage : public CEditorPage
{
public:
    bool bApplies() const override;

protected:
    enum class Scans
    {
        All,
        Paint,
        Others
    };

    CAppliPage(const QString& sTitle, HelpTopic topic, Scans iScans, const SAppliEditing& editing);

    const SAppliEditing m_editing;
    CUVAppliCalcParam& m_param = m_editing.param;

private:
    Scans m_iScans;
};

/// Which results are shown.
class CAppliSelectProp : public CAppliPage
{
public:
    explicit CAppliSelectProp(const SAppliEditing& editing);
};

class CAppliThicknessProp : public CAppliPage
{
public:
    explicit CAppliThicknessProp(const SAppliEditing& editing);
};

/// The weights of the summation, or those of the solar result of glass.
class CAppliFactorProp : public CAppliPage
{
public:
    CAppliFactorProp(const SAppliEditing& editing, bool bSolar);
};

class CAppliCorrectProp : public CAppliPage
{
public:
    explicit CAppliCorrectProp(const SAppliEditing& editing);
};

class CAppliJudgeConditionProp : public CAppliPage
{
public:
    explicit CAppliJudgeConditionProp(const SAppliEditing& editing);
};

class CAppliWplateProp : public CAppliPage
{
public:
    explicit CAppliWplateProp(const SAppliEditing& editing);
};

/// Those of the model, in the order of their tabs. Each says whether it applies.
std::vector<std::unique_ptr<CEditorPage>> AppliPages(const SAppliEditing& editing);
