// Placeholder so that a subsystem without core sources still forms a library.
