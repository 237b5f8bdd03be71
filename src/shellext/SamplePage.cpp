#include "shellext/SamplePage.h"

#include "framework/Form.h"
#include "framework/TextFit.h"

#include <QBoxLayout>
#include <QComboBox>

CSamplePage::CSamplePage(const QString& sTitle, std::vector<SFileSample> samples)
    : m_samples(std::move(samples)), m_pForm(new CForm)
{
    setWindowTitle(sShortened(sTitle, kMostInTitle));
    (new QVBoxLayout(this))->addWidget(m_pForm);

    auto* pChooser = new QComboBox;
    // A long name must not widen the window.
    pChooser->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    pChooser->setMinimumContentsLength(40);
    for (const SFileSample& sample : m_samples)
        pChooser->addItem(sShortened(sample.sName, kMostInChooser));
    pChooser->setMaxVisibleItems(pChooser->count());
    pChooser->setEnabled(pChooser->count() > 1);
    connect(pChooser, &QComboBox::currentIndexChanged, this, [this](int iIndex) { vShowSample(m_samples.at(iIndex)); });
    Form().Add("&Sample:", pChooser);
}

void CSamplePage::vInitPage()
{
    Form().vLoad();
    if (!m_samples.empty())
        vShowSample(m_samples.front());
}
