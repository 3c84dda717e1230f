#pragma once

// The layout engine that writes a job's heading and name into the page.
namespace layout {
}
