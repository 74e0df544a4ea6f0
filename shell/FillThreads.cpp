/*
 * Limits Qt's process-wide thread pool to a single thread.
 */
#include "shell/FillThreads.h"

#include <QThreadPool>

void KeepFillsOnOneThread() { QThreadPool::globalInstance()->setMaxThreadCount(1); }
