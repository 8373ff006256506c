#pragma once
// The rules and penalties browser's fixed table of texts.
