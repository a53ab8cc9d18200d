#pragma once

// The name of an SQLite file system that passes every write and sync of its files through
// FileLayer, over the default one; database copies are written through it.
const char* LayerVfsName();
