#pragma once

#include "framework/PropertySheet.h"
#include "libs/device/Models.h"

#include <map>

enum class StartMethod
{
    LastUsed = 0,
    Fixed = 1, ///< No longer offered, but kept where it is set.
    File = 2,
};

/// What a new monitor starts with, and what start-up looks for. A new object holds the saved values.
struct CStartupOptions
{
    CStartupOptions();
    void vSave() const;

    /// The settings section of a model's fixed method.
    static QString sFixedMethodSection(Model iModel);

    StartMethod m_iStartMethod;
    std::map<Model, QString> m_methodFiles; ///< One for each model; empty while none is chosen.
    bool m_bStartRT900;
};

/// The Startup tab of the Options sheet, for the attached instrument.
class CStartupOptionsProp : public CPropertyPage
{
public:
    CStartupOptionsProp(Model iModel, int iInstType);

private:
    void OnMethodFile();
    bool OnApply() override;

    Model m_iModel;
    int m_iInstType;
    CStartupOptions m_options;
};
