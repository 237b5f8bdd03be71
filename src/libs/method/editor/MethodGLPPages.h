#pragma once

// The pages of the method editor for the validation checks.

#include "libs/method/editor/MethodPages.h"

class CGLPPage : public CMethodPage
{
public:
    bool bApplies() const override { return m_method.m_iOptionMode == OptionMode::GLP; }

protected:
    using CMethodPage::CMethodPage;

    std::function<bool()> Offers(GLPType iType) const;

    CUVGLPCalcParam& m_param = m_method.m_glp;
};

/// Which checks run automatically, their limits, and what becomes of their results.
class CMethodGLPProp : public CGLPPage
{
public:
    explicit CMethodGLPProp(CUVMethod& method);
};

/// The certified values of the photometric standards.
class CMethodGLPStandardsProp : public CGLPPage
{
public:
    explicit CMethodGLPStandardsProp(CUVMethod& method);
    bool bApplies() const override { return CGLPPage::bApplies() && Offers(GLPType::PhotAccuracy)(); }

private:
    CField& Certificate(CForm& form, SGLPPhotStandard& standard, bool bMnemonics);

    int m_iShown = 0;
    SGLPPhotStandard m_shown; ///< The fields edit the chosen standard through this copy.
};

/// Where the checks measure.
class CMethodGLPConditionsProp : public CGLPPage
{
public:
    explicit CMethodGLPConditionsProp(CUVMethod& method);
};
