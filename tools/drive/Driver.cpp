namespace drovana {}
