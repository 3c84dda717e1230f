#pragma once

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Painting into PDF and pictures needs a Qt application: one for the whole
// test program. Register it once per executable:
//   const auto *app = ::testing::AddGlobalTestEnvironment(new testsupport::GuiTestApp);
class GuiTestApp : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "hf-test";
        static char *argv[] = {name, nullptr};
        m_app = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QGuiApplication> m_app;
};

} // namespace testsupport
