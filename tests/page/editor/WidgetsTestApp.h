#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Dialogs and message boxes need a widgets application: one for the whole
// GoogleTest program. Register it once per executable:
//   const auto *app = ::testing::AddGlobalTestEnvironment(new testsupport::WidgetsTestApp);
class WidgetsTestApp : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "hf-test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

} // namespace testsupport
